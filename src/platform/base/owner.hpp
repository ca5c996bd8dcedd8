#pragma once

#include <memory>

namespace qdl {

/// Something that work for later can belong to: a display object, a scene, or a member of any class.
/// Timers, transitions, listeners and answers end when their owner does.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool isAlive() const { return life_ != nullptr; }

protected:
    void endLife() { life_.reset(); }

private:
    friend class Lifetime;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// Watches an owner. Pass the owner itself, or a handle to it, wherever one of these is asked for.
class Lifetime {
public:
    /// One that is over.
    Lifetime() = default;
    Lifetime(const Owner& owner) : life_(owner.life_) {}

    bool isAlive() const { return !life_.expired(); }
    bool isSame(const Lifetime& other) const {
        return !life_.owner_before(other.life_) && !other.life_.owner_before(life_);
    }

private:
    std::weak_ptr<const void> life_;
};

} // namespace qdl
