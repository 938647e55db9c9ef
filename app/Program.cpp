#include "app/Program.h"

#include "assets/BakedPictureData.h"
#include "assets/BakedPictures.h"
#include "assets/RegisterPictures.h"
#include "window/ThrownFailureReport.h"

#include <QCoreApplication>

#include <csignal>

namespace tissage {

namespace {

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

Program::Program(ProgramOptions options) : options_(std::move(options)) {
    // A write past the file-size limit (ulimit -f) must fail as on a full disk, with its
    // message in the error window, not end the program: with the limit's signal ignored, the
    // write returns EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // The pictures as the build drew them; a picture missing there is drawn when first shown.
    assets::registerPictures(pictures);
    assets::registerBakedPictures(pictures, assets::bakedPictureData());
    connexe.CheminApplication = applicationFolder();
    const ScreenMetrics& screen = options_.screen ? *options_.screen : realScreen_;
    fenetres_ = std::make_unique<SecondaryWindows>(
        DialogEnvironment{screen, pictures, fond, tissage, connexe, pointeur, liens, boutonEnfonce,
                          [this] { return fenetre_ ? fenetre_->controls.LogoVarnel->Picture() : QImage(); },
                          [this] {
                              MainWindowAnchor anchor;
                              if (fenetre_) {
                                  anchor.windowTop = fenetre_->Top();
                                  anchor.windowLeft = fenetre_->Left();
                                  anchor.displayTop = fenetre_->controls.PicPourTissage->Top();
                                  anchor.displayLeft = fenetre_->controls.PicPourTissage->Left();
                              }
                              return anchor;
                          }});
    port_ = std::make_unique<SerialLoomPort>(applicationFolder(),
                                             [this] { return tissage.LangueFrancaise == Vrai; });
    fenetre_ = std::make_unique<FenetreTissagePrincipale>(
        MainWindowServices{screen, pictures, tissage, connexe, fond, boutonEnfonce, *fenetres_, *port_,
                           [this] { return applicationFolder(); }, options_.dialogue});
}

Program::~Program() {
    // The main window goes first: its parts report to the secondary windows.
    fenetre_.reset();
}

std::string Program::applicationFolder() const {
    if (!options_.applicationFolder.empty())
        return withSeparator(options_.applicationFolder);
    return withSeparator(QCoreApplication::applicationDirPath().toStdString());
}

void Program::start() {
    runReportingFailures(connexe, fenetres_->erreurs, tissage.LangueFrancaise, [this] { fenetre_->load(); });
    fenetre_->Show();
}

} // namespace tissage
