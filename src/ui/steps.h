#pragma once
// A procedure that goes on past a failing statement runs it as a step:
//   step([&] { ... });   skip the statement and go on (resume next)
// A procedure that leaves at its first failure needs nothing: the error
// propagates to the event's dispatch, which reports it.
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

} // namespace ui
