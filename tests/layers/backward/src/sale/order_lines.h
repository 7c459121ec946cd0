#pragma once
#include "order_screen/mainform.h"
