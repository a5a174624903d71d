#pragma once
// The viewer kit's hand-over is the frame's own: the help screen opens through it too.
#include "forms/HandOver.h"
