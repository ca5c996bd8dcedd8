#pragma once

namespace qdl {

/// A library that is loaded when it is first needed, not at every start, since loading takes milliseconds and fills
/// memory. It is never unloaded: threads that it has started may still be running in it.
class SharedLibrary {
public:
    /// Turns into a pointer to any function.
    struct Symbol {
        void* address;

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };

    /// Throws an Error that names the library if it is not there.
    explicit SharedLibrary(const char* name);

    /// Throws an Error if the library lacks it.
    Symbol find(const char* name) const;

private:
    void* library_;
};

} // namespace qdl
