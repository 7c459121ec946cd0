#pragma once
// The text a picker's price label shows for a menu price; a pick charges
// that text. A price written with a point ("2.00", "10.00", "1.234") is its
// value to the cent, as the order screens' own buttons ring it, so an item
// costs the same wherever it is rung; any other number follows the cents
// rule of the menu prices ("999" is 9.99, "2" stays 2). A price that gives no
// amount, or one beyond 9,999,999.99 (pos::isAmount), shows nothing, and a
// pick of it adds nothing.
#include <string>
#include <string_view>

namespace pickers {

// A special's or drink's price as the settings record writes it: a stored
// price that is no number (an empty one included) gives "".
std::string menuPriceText(std::string_view stored);

// A side order's price: `stored` as the settings record writes it, `price`
// the number the order screen read from it (0 while the field is empty). A
// stored price that is no number gives "" as for the other menus; an empty
// one is a free item.
std::string sideOrderPriceText(std::string_view stored, double price);

} // namespace pickers
