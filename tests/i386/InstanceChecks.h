#pragma once

#include "tests/i386/Check.h"

class ClassDesc2;

// A map the descriptor creates, held as the host holds it, is of the described class and
// evaluates a finite colour, with its mono value the mean of the colour, at a few points.
void CheckInstance(CheckTally& tally, ClassDesc2& cd);
