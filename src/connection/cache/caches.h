// Holders of one value that the server sent. They differ in how long they answer with it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "connection/message/helper.h"
#include "connection/session.h"

/// Holds a value for the whole run.
template <class T>
class Persistent {
public:
    void put(T value) { _value = std::move(value); }
    T* get() { return _value ? &*_value : nullptr; }
    const T* get() const { return _value ? &*_value : nullptr; }

private:
    std::optional<T> _value;
};

/// Holds a value only for the connection on which it was stored.
template <class T>
class Online {
public:
    void put(T value) {
        _held.put(std::move(value));
        _stamp = message::helper::connectCount();
    }

    T* get() { return isCurrent() ? _held.get() : nullptr; }
    const T* get() const { return isCurrent() ? _held.get() : nullptr; }

private:
    bool isCurrent() const {
        return message::helper::online() && _stamp == message::helper::connectCount();
    }

    Persistent<T> _held;
    int _stamp = 0;
};

/// Holds a value for the whole run, but only for the user name that was logged in when it was
/// stored.
template <class T>
class ForUser {
public:
    void put(T value) {
        _held.put(std::move(value));
        _userName = session().userName;
    }

    T* get() { return isCurrent() ? _held.get() : nullptr; }
    const T* get() const { return isCurrent() ? _held.get() : nullptr; }

private:
    bool isCurrent() const { return _userName == session().userName; }

    Persistent<T> _held;
    std::string _userName;
};

/// Never holds a value, so that every caller asks the server.
template <class T>
class RealTime {
public:
    void put(const T& /*value*/) {}
    T* get() const { return nullptr; }
};
