#pragma once
// The service-order gate under the name the search panels include.
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
