#pragma once
#include "sale/order_lines.h"
