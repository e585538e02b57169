// The table of named values that events carry and that commands receive and report.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

/// Names an entry and fixes its type: `constexpr ParamKey<BattleBase> PN_BATTLE{"battle"}`.
template <class T>
struct ParamKey {
    std::string_view name;
};

/// A handle: whoever is given one sees, and may change, the very same table.
class Params {
public:
    Params() = default;
    // Declared so that a move copies, and never leaves a handle without a table.
    Params(const Params&) = default;
    Params& operator=(const Params&) = default;

    /// Stores a value, or shares the object behind a `shared_ptr`.
    template <class T, class Source = T>
    const Params& set(ParamKey<T> key, Source&& value) const {
        if constexpr (std::convertible_to<Source, std::shared_ptr<T>>) {
            store(key.name, typeid(T), std::shared_ptr<T>(std::forward<Source>(value)));
        } else {
            store(key.name, typeid(T), std::make_shared<T>(std::forward<Source>(value)));
        }
        return *this;
    }

    /// Refers to an object without owning it: for one that owns the table, or else outlives it.
    template <class T>
    const Params& lend(ParamKey<T> key, std::type_identity_t<T>& object) const {
        return set(key, std::shared_ptr<T>(std::shared_ptr<T>(), &object));
    }

    /// Throws `std::logic_error` for a missing entry.
    template <class T>
    T& get(ParamKey<T> key) const {
        T* value = find(key);
        if (!value) throwMissing(key.name);
        return *value;
    }

    template <class T>
    T* find(ParamKey<T> key) const {
        return share(key).get();
    }

    template <class T>
    std::shared_ptr<T> share(ParamKey<T> key) const {
        const auto value = std::const_pointer_cast<void>(lookUp(key.name, typeid(T)));
        return std::static_pointer_cast<T>(value);
    }

    /// Takes over every entry of `other`. The values are shared, but a later `set` is not.
    const Params& merge(const Params& other) const;
    Params copy() const { return Params().merge(*this); }

    /// True for two handles of one table.
    bool operator==(const Params&) const = default;

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> value;
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    void store(std::string_view name, std::type_index type,
               std::shared_ptr<const void> value) const;
    std::shared_ptr<const void> lookUp(std::string_view name, std::type_index type) const;
    [[noreturn]] static void throwMissing(std::string_view name);

    std::shared_ptr<Table> _table = std::make_shared<Table>();
};
