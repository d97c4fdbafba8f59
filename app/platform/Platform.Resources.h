#pragma once
// The resources built into the program (pictures). They live in a
// static library, so they must be registered once before the first use;
// every function of the platform layer that reads them does so itself.

void InitPlatformResources();
