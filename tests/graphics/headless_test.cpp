// The headless mode end to end, through the driver.
#include <gtest/gtest.h>

#include "rosace_run.h"
