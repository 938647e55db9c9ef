#pragma once
// The one instance of a window, loaded on first touch. Touching (operator()) creates the
// window and runs its Form_Load when it is not loaded, before the touching statement goes on;
// a touch made during the load reaches the same instance. After the window unloads, the next
// touch loads a fresh one. A failure in Form_Load goes to the touching statement.
//
//   FormSlot<Attente> attente([&] { return std::make_unique<Attente>(screen, ...); });
//   attente().LblPourcent.setCaption(" 45 %");   // loads it first when needed

#include "platform/Form.h"
#include "platform/PlatformError.h"

#include <functional>
#include <memory>

namespace tissage {

template <class T> class FormSlot {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    explicit FormSlot(Factory factory) : factory_(std::move(factory)) {}
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;
    ~FormSlot() {
        if (form_)
            QObject::disconnect(form_.get(), &Form::unloaded, nullptr, nullptr);
    }

    T& operator()() {
        if (!form_) {
            form_ = factory_();
            QObject::connect(form_.get(), &Form::unloaded, form_.get(), [this] { release(); });
            form_->load();
            // A window whose own load unloaded it is not there to be used.
            if (!form_)
                throw PlatformError(364, "Object was unloaded");
        }
        return *form_;
    }

    // The window when it is loaded, without loading it.
    T* ifLoaded() const { return form_.get(); }
    bool IsLoaded() const { return form_ != nullptr; }

    // Unloads the window when it is loaded; nothing otherwise.
    void Unload() {
        if (form_)
            form_->Unload();
    }

private:
    void release() {
        // Deferred: the window's own handler may be what unloaded it and is still running.
        if (form_)
            form_.release()->deleteLater();
    }

    Factory factory_;
    std::unique_ptr<T> form_;
};

} // namespace tissage
