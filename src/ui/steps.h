#pragma once
// The three ways a procedure can treat a failing statement:
//   step([&] { ... });          skip the statement and go on (resume next)
//   leaveOnError([&] { ... });  leave the procedure at the first failure
//   reportTo(label, [&] { ... }) go on, showing the failure's text in a label
// Only run-time errors (pos::RuntimeError) are treated so; a fault of the
// program itself (std::logic_error) always escapes.
#include "common/errors.h"
#include "ui/control.h"

namespace ui {

template <class F> bool step(F&& statement) {
    try {
        statement();
        return true;
    } catch (const pos::RuntimeError&) {
        return false;
    }
}

template <class F> bool leaveOnError(F&& body) {
    return step(std::forward<F>(body));
}

template <class F> bool reportTo(Control& status, F&& statement) {
    try {
        statement();
        return true;
    } catch (const pos::RuntimeError& e) {
        status.setCaption(e.what());
        return false;
    }
}

} // namespace ui
