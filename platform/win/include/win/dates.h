#pragma once
// The date services live in their own library below the window system
// (platform/dates, sk_dates); this header keeps older includes working.

#include "dates/dates.h"
