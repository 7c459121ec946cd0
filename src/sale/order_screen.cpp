#include "sale/order_screen.h"

#include "common/shared_state.h"
#include "ui/form_names.h"
#include "ui/runtime.h"

OrderScreen* orderScreen(const std::string& name) {
    return dynamic_cast<OrderScreen*>(ui::rt().formIfBuilt(name));
}

void openPasswordPrompt(const std::string& screen, const std::string& request) {
    ui::Form* prompt = ui::rt().formIfBuilt(forms::passwordPrompt);
    if (!prompt) return;
    prompt->Show();
    pos::shared().callingform = screen;
    prompt->ctl("lbltrueorfalse").setCaption(request);
    // The same word again does not change the label, so the prompt is told
    // to take the request as it now stands.
    prompt->call("takeRequest");
}
