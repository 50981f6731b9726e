#pragma once

// Rounds x to one significant digit whose leading digit is 1, 2 or 5 (3.7e5 -> 5e5, 8 -> 10, 0.0042 -> 0.005);
// used for the tick steps of the axes and the graphs. A negative x is only rounded to one digit.
double RoundToNiceValue(double x);

// x as a single: values beyond the single range become the largest single of their sign (a cast of such a
// value is undefined); NaN stays NaN, and what is too small for a single becomes 0.
float ClampToSingle(double x);

// True when x is a number a single holds: finite and within the single range (what is too small merely
// becomes 0).
bool FitsSingle(double x);
