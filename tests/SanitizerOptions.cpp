// Linked into every sanitized program, so that one started by hand behaves as it does under CTest.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up.
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\nleak:libfontconfig\n";
}
// NOLINTEND(bugprone-reserved-identifier)

// Once the graphics driver is unloaded, all that its globals hold would count as leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
