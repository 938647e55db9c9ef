#pragma once
// The engine reads and writes numbers and blanks by the program's one set of text rules.

#include "numbers/NumberText.h"
