// Arbitrary bytes as a WIF pattern and as each of the three record files, run through
// the readers, the parser, every pick order and the stepping. Nothing may crash, read
// outside the model or leave a current pick outside its list.
//
// Every input runs on one model, reset between uses at the cost of what the input touched,
// and the files are written to a folder in memory (/dev/shm) where the machine has one: a
// fresh 7000-pick model and four files on disk per input made the fuzzer crawl.

#include "engine/RecordFiles.h"
#include "engine/WeavingEngine.h"
#include "tests/TempFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tissage {
namespace {

struct QuietWindows : FenetreErreur, NoLiftPlanNotice, WaitProgress, PatternFileDialog, WeavingView {
    std::string chosen;
    bool visible = false;
    bool saveButton = false;

    void afficherErreur(const std::string&, const std::string&) override {}
    void AfficherMessageSansPlanDeLevee() override {}
    void show() override { visible = true; }
    void hide() override { visible = false; }
    bool isVisible() const override { return visible; }
    void setPercentText(const std::string&) override {}
    PatternFileChoice choosePatternFile(const std::string&, const std::string&) override {
        return {PatternFileChoice::Outcome::Chosen, chosen, 0, {}};
    }
    void AfficherDuite(std::int16_t) override {}
    void setPatternPath(const std::string&) override {}
    bool isPickCountVisible() const override { return true; }
    void setPickCount(const std::string&) override {}
    std::string startingTabbyChoice() const override { return "Tabby A"; }
    void setTabbyLabels(const std::string&, Rgb, const std::string&, Rgb) override {}
    bool isSaveButtonVisible() const override { return saveButton; }
    void showSaveButton() override { saveButton = true; }
};

// The application folder the inputs are written to, for the whole run: in memory when the
// machine has a folder there.
std::filesystem::path scratchBase() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

class ScratchApplication {
public:
    ScratchApplication() {
        if (!temp_.exists())
            std::abort();
        std::filesystem::create_directory(root_ / "Data");
    }
    std::string application() const { return root_.string() + "/"; }
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        const auto path = (root_ / "Data" / name).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }

private:
    TempFolder temp_{"tissage-fuzz", scratchBase()};
    const std::filesystem::path& root_ = temp_.path();
};

void check(const ModuleTissage& modele) {
    if (modele.NombreDuites < 0 || modele.NombreDuites > MaxDuites || modele.NombreDuitesOriginal < 0 ||
        modele.NombreDuitesOriginal > MaxLignesPatron || modele.NombreDuitesParPatron < 0 ||
        modele.NombreDuitesParPatron > MaxLignesPatron)
        std::abort();
    if (modele.NombreDuites > 0 && (modele.DuiteCourante < 1 || modele.DuiteCourante > modele.NombreDuites))
        std::abort();
}

void weaveEveryMode(WeavingEngine& engine, ModuleTissage& modele, int startPick) {
    for (std::int16_t mode : {1, 2, 3}) {
        modele.ModeTissage = mode;
        engine.ConstruireToilesAB();
        engine.rebuildForMode();
        for (int i = 0; i < 3; ++i)
            engine.AvancerDuite();
        check(modele);
        modele.SensInverse = Vrai;
        for (int i = 0; i < 3; ++i)
            engine.AvancerDuite();
        modele.SensInverse = Faux;
        check(modele);
    }
    engine.placeCurrentPickBeforePatternPick(startPick);
    engine.AvancerDuite();
    check(modele);
}

} // namespace
} // namespace tissage

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tissage;
    static ScratchApplication folder;
    static ModuleTissage modele;
    const int startPick = size > 0 ? data[0] * 10 : 0;

    {
        // The bytes as a pattern file, opened.
        modele.reset();
        ProcedureConnexe connexe;
        QuietWindows windows;
        connexe.CheminApplication = folder.application();
        modele.NombreLames = 24;
        WeavingEngine engine(modele, connexe, {windows, windows, windows, windows, windows});
        windows.chosen = folder.write("pattern.wif", data, size);
        engine.OuvrirFichierWif();
        engine.placeCurrentPickAtEnd();
        weaveEveryMode(engine, modele, startPick);
    }
    {
        // The bytes as each record file, then a resume of the pattern above.
        modele.reset();
        ProcedureConnexe connexe;
        QuietWindows windows;
        connexe.CheminApplication = folder.application();
        WeavingEngine engine(modele, connexe, {windows, windows, windows, windows, windows});
        RecordFiles files(modele, connexe, windows);
        folder.write(FichierConfiguration, data, size);
        folder.write(FichierReprise, data, size);
        folder.write(FichierLignesReprise, data, size);
        files.LireConfiguration();
        files.LireReprise(1);
        modele.CheminWif = folder.application() + "Data/pattern.wif";
        engine.RechargerFichierWif();
        for (std::int16_t n = 1; n <= modele.NombreDuitesParPatron && n <= 64; ++n)
            files.LireLigneReprise(n);
        engine.ConstruireToilesAB();
        engine.rebuildForMode();
        engine.AvancerDuite();
        engine.ReculerDuite();
        check(modele);
        // The pattern picks copied over the resumed lines and parsed as they stand, then a
        // re-read of a pattern that is gone and a rebuild from what it left: the working
        // lines must never refer to pattern text that was written over or forgotten.
        engine.RecopierPatronDepuisDuite();
        engine.AnalyserPlanDeLevee();
        engine.AvancerDuite();
        check(modele);
        modele.CheminWif = folder.application() + "Data/gone.wif";
        engine.RechargerFichierWif();
        engine.ConstruireToilesAB();
        engine.rebuildForMode();
        engine.AvancerDuite();
        check(modele);
    }
    return 0;
}
