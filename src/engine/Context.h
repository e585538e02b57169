// The owner of all run-long state: the engine's parts, services, managers and module state.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// Makes each object on first use and destroys them in reverse order. An object that holds scenes
/// or pending callbacks offers `shutdown()`, which is called while all the others still exist.
/// One context is current from its construction to its destruction; a test makes a fresh one.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    template <class T>
    static T& get() {
        T* object = find<T>();
        return object ? *object : emplace<T>();
    }

    /// The object if it has been made. For destructors, and for types made only by `emplace`.
    template <class T>
    static T* find() {
        return static_cast<T*>(lookUp(&KEY<T>));
    }

    /// Makes the object from arguments, ahead of its first use.
    template <class T, class... Args>
    static T& emplace(Args&&... args) {
        Entry entry{&KEY<T>, {new T(std::forward<Args>(args)...), &destroy<T>}, &shutDown<T>};
        return *static_cast<T*>(adopt(std::move(entry)));
    }

    /// Destroys the object, so that its next use makes a new one.
    template <class T>
    static void reset() {
        drop(&KEY<T>);
    }

private:
    using Key = const void*;
    using Operation = void (*)(void*);

    struct Entry {
        Key key;
        std::unique_ptr<void, Operation> object;
        Operation shutdown;
    };

    /// Its address tells one type from another.
    template <class T>
    static constexpr char KEY = 0;

    template <class T>
    static void destroy(void* object) {
        delete static_cast<T*>(object);
    }

    template <class T>
    static void shutDown([[maybe_unused]] void* object) {
        if constexpr (requires(T& t) { t.shutdown(); }) static_cast<T*>(object)->shutdown();
    }

    static void* lookUp(Key key);
    static void* adopt(Entry entry);
    static void drop(Key key);

    std::vector<Entry> _entries;
    std::unordered_map<Key, void*> _index;
};

/// Gives a class its `getInstance()`.
template <class T>
class Singleton {
public:
    static T& getInstance() { return Context::get<T>(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace engine
