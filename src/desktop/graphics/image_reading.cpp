#include "desktop/graphics/image_reading.hpp"

namespace qdl {
namespace {

/// SDL frees what it holds for a thread only if it has started that thread itself.
struct ThreadCleanUp {
    ~ThreadCleanUp() { SDL_TLSCleanup(); }
};

} // namespace

std::future<Bitmap> readAside(ImageSource image) {
    return std::async(std::launch::async, [image = std::move(image)] {
        const ThreadCleanUp cleanUp;
        return Bitmap::load(image.file, image.colorKey);
    });
}

} // namespace qdl
