#pragma once
// Closing windows in bulk: the windows that go with an order screen when it
// closes, and the end of the program from the main screen's "Exit".
#include <initializer_list>

namespace screen {

// Closes each of the named forms that is loaded, in order, with the given
// unload mode; a form that refuses stays.
void closeForms(std::initializer_list<const char*> names, int mode);

// Closes every loaded form, the most recently loaded first, and stops at
// the first that refuses to close. A form loaded by another's closing is
// closed in its turn.
void unloadAllForms();

// The main screen's "Exit": a fixed list of screens, then every remaining
// form. The program ends when no form is left, and also when the sweep
// stopped on a form that refused but no window is left on view. Parked
// orders stay in their slots' files and come back at the next start.
void exitProgram();

} // namespace screen
