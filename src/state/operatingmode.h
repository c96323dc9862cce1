#pragma once

// How a controller takes its irrigation schedule: from its own keypad
// (Local, "L"), by polling its scheduling host (Poll, "P"), or from the
// scheduling host, which calls it (Direct, "S"). The order is the order of
// the configuration window's options.
enum class OperatingMode { Local, Poll, Direct };
