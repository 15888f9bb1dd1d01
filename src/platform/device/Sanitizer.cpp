#ifdef __SANITIZE_ADDRESS__

// Graphics drivers keep memory in their globals, which would look leaked once SDL had unloaded them.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
