#pragma once
// The World owns every service and screen of one running game, built in a fixed order at start and
// destroyed in reverse. Services reach each other through X::Instance(), which reads the current
// world; a test builds its own world, so nothing leaks from one test to the next.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace delvyn {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    // Makes this world the current one (and its engine's scheduler the current scheduler).
    void MakeCurrent();

    // Adds a service the world owns. A second service of the same type replaces the lookup entry.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto holder = std::make_unique<Holder<T>>(std::forward<Args>(args)...);
        T* ptr = &holder->value;
        Register(std::type_index(typeid(T)), ptr, std::move(holder));
        return *ptr;
    }

    // Registers an object owned elsewhere (a platform implementation, say) under type T.
    template <class T>
    void Provide(T& object) {
        lookup[std::type_index(typeid(T))] = &object;
    }

    template <class T>
    T* TryGet() const {
        auto it = lookup.find(std::type_index(typeid(T)));
        return it == lookup.end() ? nullptr : static_cast<T*>(it->second);
    }

    template <class T>
    T& Get() const;

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder : HolderBase {
        template <class... Args>
        explicit Holder(Args&&... args) : value(std::forward<Args>(args)...) {}
        T value;
    };

    void Register(std::type_index type, void* ptr, std::unique_ptr<HolderBase> holder);
    [[noreturn]] static void Missing(const char* typeName);

    std::vector<std::unique_ptr<HolderBase>> owned;  // in construction order
    std::unordered_map<std::type_index, void*> lookup;
    World* previous = nullptr;
};

template <class T>
T& World::Get() const {
    T* found = TryGet<T>();
    if (!found) Missing(typeid(T).name());
    return *found;
}

// The current world's service of type T; the world must have it.
template <class T>
T& Instance() {
    World* world = World::Current();
    if (!world) throw std::logic_error("no current world");
    return world->Get<T>();
}

}  // namespace delvyn
