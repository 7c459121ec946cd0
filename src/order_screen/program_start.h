#pragma once
// What the program does once after it starts, before any sale. It runs at
// the first load of an order screen: the program shows the main screen only
// once it holds its folder lock (src/app/main.cpp), so no other program is
// writing in the folder, and every start the tests and pos-script's
// "restart" make loads an order screen the same way.
namespace screen {

// At the first order-screen load since the start: removes the temporary
// files of whole-file writes a stop of the program cut short
// (pos::removeLeftoverTemporaries), reads which order screens were open
// when it stopped (readScreensOpenAtTheStop), completes a close cut short
// (completeCutShortClose), then catches the day counters up with the sales
// a stop left them behind (catchUpDayCounters). Later loads do nothing here.
void startProgram();

} // namespace screen
