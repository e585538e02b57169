// Linked into every sanitized program, so that one started by hand behaves as it does under CTest.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look these names up.
// The tracking of dynamic thread-local storage misreads some blocks of the graphics driver under
// glibc 2.36, depending on where they happen to lie, and the leak check then dies reading them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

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
