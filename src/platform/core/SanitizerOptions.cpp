// Defaults for the AddressSanitizer build; ASAN_OPTIONS still overrides them.
#if defined(__SANITIZE_ADDRESS__)

// The runtime's record of dynamic thread-local blocks guesses each block's bounds from the 16 bytes in front of
// it. When the block that OpenGL's driver allocates happens to begin a page after one of the allocator's own chunk
// headers, that guess takes the header for bounds, and the leak check at exit crashes on a range that starts near
// address zero. Which program does that depends only on the order of its allocations, so it happens in the same
// program every time on one machine and never on another. Leaving the record out loses no leak: the blocks are
// allocated by the dynamic linker, and the leak check treats everything allocated there as reachable and scans it.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
