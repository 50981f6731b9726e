#pragma once

// The number of allocations through operator new made so far by the whole test program; a test compares
// two readings to show that some code allocates nothing.
long AllocationCount();
