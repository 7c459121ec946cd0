#pragma once
// The names of the forms that code opens by name through the form registry.
// Screens of different areas reach each other only by these names, so a
// mistyped name cannot hide in a string: a test checks every name here
// against the registry.
#include <array>
#include <string_view>

namespace forms {

// The order screens.
inline constexpr const char* mainform = "mainform";
inline constexpr const char* main2 = "main2";
inline constexpr const char* main2big = "main2big";

// Settings, staff and the password prompt.
inline constexpr const char* editsetting = "editsetting";
inline constexpr const char* colorbox = "colorbox";
inline constexpr const char* printerselection = "printerselection";
inline constexpr const char* aboutBox = "Form3";
inline constexpr const char* timeClock = "frmempclockin";
inline constexpr const char* noticeBox = "alertbigbox";
inline constexpr const char* employeeList = "frmaddemplo";
inline constexpr const char* passwordPrompt = "frmLogin";

// Item pickers: side orders, specials and drinks of the main, compact and
// retail screens.
inline constexpr const char* Dialog1 = "Dialog1";
inline constexpr const char* Dialog2 = "Dialog2";
inline constexpr const char* Dialog3 = "Dialog3";
inline constexpr const char* Dialognew1 = "Dialognew1";
inline constexpr const char* Dialognew2 = "Dialognew2";
inline constexpr const char* Dialognew3 = "Dialognew3";
inline constexpr const char* Dialoghug1 = "Dialoghug1";
inline constexpr const char* Dialoghug2 = "Dialoghug2";
inline constexpr const char* Dialoghug3 = "Dialoghug3";

// Discounts, refunds and the order type.
inline constexpr const char* orderTypePrompt = "frmcarryorout";
inline constexpr const char* discountDialog = "discoutnfrm";
inline constexpr const char* refundScreen = "refundfrm";

// Open orders and the kitchen display.
inline constexpr const char* openOrders = "frmaddopenbig";
inline constexpr const char* tableNameKeyboard = "frmkeyboard";
inline constexpr const char* kitchenDisplay = "frmkichendiplay";
inline constexpr const char* kitchenFolder = "frmgetkichenfile";

// Daily reports (they also close the day), sales reports, expenses.
inline constexpr const char* onedayreport = "onedayreport";
inline constexpr const char* onedayreportbig = "onedayreportbig";
inline constexpr const char* Form2 = "Form2";
inline constexpr const char* Form2big = "Form2big";
inline constexpr const char* Form5 = "Form5";
inline constexpr const char* Form4 = "Form4";
inline constexpr const char* Form4big = "Form4big";

// Every name above.
inline constexpr std::array all{
    mainform,          main2,          main2big,        editsetting,    colorbox,        printerselection,
    aboutBox,          timeClock,      noticeBox,       employeeList,   passwordPrompt,  Dialog1,
    Dialog2,           Dialog3,        Dialognew1,      Dialognew2,     Dialognew3,      Dialoghug1,
    Dialoghug2,        Dialoghug3,     orderTypePrompt, discountDialog, refundScreen,    openOrders,
    tableNameKeyboard, kitchenDisplay, kitchenFolder,   onedayreport,   onedayreportbig, Form2,
    Form2big,          Form5,          Form4,           Form4big};

// The forms still to be built. Their openers do nothing until then; an area
// that builds one takes it off this list. Every form is built now.
inline constexpr std::array<std::string_view, 0> toCome{};

} // namespace forms
