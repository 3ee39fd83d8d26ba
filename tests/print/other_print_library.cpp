// A print library of another interface: its entry point has another name, and it must be refused.
extern "C" __attribute__((visibility("default"))) void* DirirezudMakePrinter0() { return nullptr; }
