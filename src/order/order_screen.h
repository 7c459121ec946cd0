#pragma once
// What the other screens ask of an order screen (the main, compact and
// retail screens): shared dialogs such as the password prompt act on the
// screen named in `callingform` through this.
#include "ui/form.h"

class OrderScreen : public ui::Form {
  public:
    using ui::Form::Form;

    // Empties the order in progress on this screen.
    virtual void clearmeall() = 0;
    // The screen's own Void, exactly as its Void button does it when no
    // password is asked.
    virtual void voidOrder() = 0;
};

// The order screen of that name, or nullptr when the name is no order screen.
OrderScreen* orderScreen(const std::string& name);
