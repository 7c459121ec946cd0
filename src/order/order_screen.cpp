/*
 * Looks up a built form by name and returns it only if it is an order screen.
 */
#include "order/order_screen.h"

#include "ui/runtime.h"

OrderScreen* orderScreen(const std::string& name) {
    return dynamic_cast<OrderScreen*>(ui::rt().formIfBuilt(name));
}
