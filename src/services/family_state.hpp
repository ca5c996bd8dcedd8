#pragma once

#include <memory>
#include <vector>

namespace qdl {

/// What a family's scenes hand each other (the run that a menu starts and a game-over shows). The family makes it
/// when its scenes are added; it lives as long as the app, and ends after the scenes that hold it.
class FamilyState {
public:
    template <class T>
    T& make() {
        auto made = std::make_shared<T>();
        T& state = *made;
        kept_.push_back(std::move(made));
        return state;
    }

private:
    std::vector<std::shared_ptr<void>> kept_;
};

} // namespace qdl
