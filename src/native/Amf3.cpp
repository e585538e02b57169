#include "native/Amf3.h"

#include <algorithm>
#include <bit>
#include <map>
#include <vector>

#include <fmt/format.h>

namespace nxq {
namespace {

enum Marker : std::uint8_t {
    UNDEFINED = 0,
    NULL_VALUE = 1,
    FALSE_VALUE = 2,
    TRUE_VALUE = 3,
    INTEGER = 4,
    DOUBLE = 5,
    STRING = 6,
    XML_DOCUMENT = 7,
    DATE = 8,
    ARRAY = 9,
    OBJECT = 10,
    XML = 11,
    BYTE_ARRAY = 12,
    VECTOR_INT = 13,
    VECTOR_UINT = 14,
    VECTOR_DOUBLE = 15,
    VECTOR_OBJECT = 16,
    DICTIONARY = 17,
};

/// The externalizable classes whose body is no more than the one value that they wrap.
constexpr std::string_view WRAPPERS[] = {"flex.messaging.io.ArrayCollection",
                                         "flex.messaging.io.ObjectProxy"};

// The low bits of the header of a string, an array or an object.
constexpr std::uint32_t INLINE = 1;
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
constexpr std::uint32_t DYNAMIC = 8;

constexpr std::int32_t INTEGER_LIMIT = 1 << 28;
constexpr std::uint32_t U29_MASK = (1U << 29) - 1;
constexpr int MAX_DEPTH = 64;
constexpr std::size_t MAX_EXPANDED_SIZE = 16 << 20;
constexpr std::size_t SIZE_OF_A_VALUE = 16;

class Encoder {
public:
    std::string take() { return std::move(_bytes); }

    void writeValue(const Value& value) {
        if (value.is_null()) return writeByte(NULL_VALUE);
        if (value.is_boolean()) return writeByte(value.get<bool>() ? TRUE_VALUE : FALSE_VALUE);
        if (value.is_number()) return writeNumber(value);
        if (value.is_array()) return writeArray(value);
        if (value.is_object()) return writeObject(value);
        if (value.is_binary()) return writeBytes(value.get_binary());
        if (!value.is_string()) throw std::invalid_argument("AMF3: a value of an unknown kind");
        writeByte(STRING);
        writeString(value.get_ref<const std::string&>());
    }

private:
    void writeByte(std::uint32_t byte) { _bytes += static_cast<char>(byte); }

    void writeU29(std::uint32_t number) {
        // The fourth byte, where there is one, carries eight bits; the others carry seven.
        const bool fourBytes = number >> 21 != 0;
        const int lastBits = fourBytes ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (fourBytes || number >> shift != 0) writeByte(number >> shift | 0x80);
        }
        writeByte(number & ((1U << lastBits) - 1));
    }

    void writeLength(std::size_t length) {
        if (length >= INTEGER_LIMIT) throw std::invalid_argument("AMF3: a value is too long");
        writeU29(static_cast<std::uint32_t>(length) << 1 | INLINE);
    }

    void writeString(std::string_view text) {
        writeLength(text.size());
        _bytes += text;
    }

    void writeNumber(const Value& value) {
        const auto number = value.get<double>();
        if (value.is_number_integer() && number >= -INTEGER_LIMIT && number < INTEGER_LIMIT) {
            writeByte(INTEGER);
            writeU29(value.get<std::uint32_t>() & U29_MASK);
        } else {
            writeByte(DOUBLE);
            _bytes += bigEndian(std::bit_cast<std::uint64_t>(number));
        }
    }

    void writeArray(const Value& array) {
        writeByte(ARRAY);
        writeLength(array.size());
        writeString("");
        for (const Value& item : array) writeValue(item);
    }

    // Inline, as every value that this encoder writes: it keeps no table to refer back to.
    void writeBytes(const Value::binary_t& bytes) {
        writeByte(BYTE_ARRAY);
        writeLength(bytes.size());
        _bytes.append(bytes.begin(), bytes.end());
    }

    void writeObject(const Value& object) {
        writeByte(OBJECT);
        writeU29(INLINE | INLINE_TRAITS | DYNAMIC);
        writeString("");
        for (const auto& [name, member] : object.get_ref<const Value::object_t&>()) {
            if (name.empty()) throw std::invalid_argument("AMF3: a member has no name");
            writeString(name);
            writeValue(member);
        }
        writeString("");
    }

    std::string _bytes;
};

/// Collects an object's members. Adding them straight to a `Value` takes quadratic time.
class Members {
public:
    bool empty() const { return _members.empty(); }

    void set(std::string_view name, Value value) {
        const auto [place, added] = _places.emplace(name, _members.size());
        if (added) _members.emplace_back(name, nullptr);
        _members[place->second].second = std::move(value);
    }

    Value take() {
        return Value::object_t(std::move_iterator(_members.begin()),
                               std::move_iterator(_members.end()));
    }

private:
    std::vector<std::pair<std::string, Value>> _members;
    std::map<std::string, std::size_t> _places;
};

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : _in(bytes) {}

    Value readAll() {
        Value value = readValue();
        if (!_in.rest().empty()) throw DecodeError("AMF3: bytes follow the value");
        return value;
    }

private:
    struct Traits {
        std::string_view className;
        bool externalizable = false;
        bool dynamic = false;
        std::vector<std::string_view> sealed;
    };

    /// Where a referable value begins, and whether it has been read to its end: a reference to
    /// one that has not is a cycle.
    struct Referable {
        Reader start;
        bool complete = false;
    };

    Value readValue() {
        charge(SIZE_OF_A_VALUE);
        const Reader start = _in;
        switch (const auto marker = _in.read<std::uint8_t>()) {
            case UNDEFINED:
            case NULL_VALUE: return nullptr;
            case FALSE_VALUE: return false;
            case TRUE_VALUE: return true;
            case INTEGER: return static_cast<std::int32_t>(readU29() << 3) >> 3;
            case DOUBLE: return readDouble();
            case STRING: return readString();
            case XML_DOCUMENT:
            case DATE:
            case ARRAY:
            case OBJECT:
            case XML:
            case BYTE_ARRAY:
            case VECTOR_INT:
            case VECTOR_UINT:
            case VECTOR_DOUBLE:
            case VECTOR_OBJECT:
            case DICTIONARY: return readReferable(marker, start);
            default: throw DecodeError(fmt::format("AMF3: unsupported marker {:#04x}", marker));
        }
    }

    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const auto byte = _in.read<std::uint8_t>();
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80) return number;
        }
        return number << 8 | _in.read<std::uint8_t>();
    }

    double readDouble() { return std::bit_cast<double>(_in.read<std::uint64_t>()); }

    std::string_view readString() {
        const std::uint32_t header = readU29();
        const bool isInline = header & INLINE;
        const auto text = isInline ? _in.bytes(header >> 1) : lookUp(_strings, header >> 1);
        if (isInline && !text.empty()) remember(_strings, text);
        charge(text.size());
        return text;
    }

    Value readReferable(std::uint8_t marker, const Reader& start) {
        const std::uint32_t header = readU29();
        if (!(header & INLINE)) return replay(lookUpReferable(header >> 1));
        const std::size_t index = _objects.size();
        remember(_objects, Referable{start});

        if (++_depth > MAX_DEPTH) throw DecodeError("AMF3: a value is nested too deeply");
        Value value = readInline(marker, header);
        --_depth;
        if (!_replaying) _objects[index].complete = true;
        return value;
    }

    Value readInline(std::uint8_t marker, std::uint32_t header) {
        // Beside the traits of an object, the header holds a length or a count.
        const std::uint32_t size = header >> 1;
        switch (marker) {
            case DATE: return readDouble();
            case XML_DOCUMENT:
            case XML: return readText(size);
            case BYTE_ARRAY: {
                const auto bytes = _in.bytes(size);
                charge(size);
                return Value::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
            }
            case ARRAY: return readArray(size);
            case OBJECT: return readObject(readTraits(header));
            case DICTIONARY: return readDictionary(size);
            default: return readVector(marker, size);
        }
    }

    /// A reference is expanded by reading its target again, so that the limits on depth and size
    /// cover blow-ups too.
    Value replay(Reader target) {
        const Reader resume = std::exchange(_in, target);
        const bool wasReplaying = std::exchange(_replaying, true);
        Value value = readValue();
        _replaying = wasReplaying;
        _in = resume;
        return value;
    }

    std::string readText(std::uint32_t length) {
        std::string text(_in.bytes(length));
        charge(length);
        return text;
    }

    Value readArray(std::uint32_t length) {
        Members named;
        readNamed(named);
        Value items = Value::array();
        for (std::uint32_t index = 0; index < length; ++index) items.push_back(readValue());
        if (named.empty()) return items;

        for (std::uint32_t index = 0; index < length; ++index) {
            named.set(std::to_string(index), std::move(items[index]));
        }
        return named.take();
    }

    Value readVector(std::uint8_t marker, std::uint32_t count) {
        // Whether its length is fixed, and the class name of its objects.
        _in.read<std::uint8_t>();
        if (marker == VECTOR_OBJECT) readString();
        Value items = Value::array();
        // Each number is weighed once it has been read, so that a count beyond the data is found
        // cut short; a value of an object vector weighs itself.
        for (std::uint32_t index = 0; index < count; ++index) {
            switch (marker) {
                case VECTOR_INT: items.push_back(_in.read<std::int32_t>()); break;
                case VECTOR_UINT: items.push_back(_in.read<std::uint32_t>()); break;
                case VECTOR_DOUBLE: items.push_back(readDouble()); break;
                default: items.push_back(readValue()); continue;
            }
            charge(SIZE_OF_A_VALUE);
        }
        return items;
    }

    /// Keyed by texts only, it reads as an object; otherwise as a list of [key, value] pairs.
    Value readDictionary(std::uint32_t count) {
        _in.read<std::uint8_t>();  // Whether its keys are weak.
        Value pairs = Value::array();
        bool textKeys = true;
        for (std::uint32_t index = 0; index < count; ++index) {
            Value key = readValue();
            textKeys = textKeys && key.is_string();
            pairs.push_back(Value::array({std::move(key), readValue()}));
            charge(SIZE_OF_A_VALUE);  // The pair itself.
        }
        if (!textKeys) return pairs;

        Members members;
        for (Value& pair : pairs) {
            members.set(pair[0].get_ref<const std::string&>(), std::move(pair[1]));
        }
        return members.take();
    }

    Traits readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS)) return lookUp(_traits, header >> 2);
        Traits traits{.className = readString(),
                      .externalizable = (header & EXTERNALIZABLE) != 0,
                      .dynamic = (header & DYNAMIC) != 0};
        for (auto count = traits.externalizable ? 0 : header >> 4; count > 0; --count) {
            traits.sealed.push_back(readString());
        }
        remember(_traits, traits);
        return traits;
    }

    Value readObject(const Traits& traits) {
        if (traits.externalizable) {
            if (std::ranges::find(WRAPPERS, traits.className) != std::end(WRAPPERS)) {
                return readValue();
            }
            throw DecodeError(
                fmt::format("AMF3: unsupported externalizable object \"{}\"", traits.className));
        }
        Members members;
        charge(traits.sealed.size() * SIZE_OF_A_VALUE);
        for (const auto name : traits.sealed) {
            charge(name.size());
            members.set(name, readValue());
        }
        if (traits.dynamic) readNamed(members);
        return members.take();
    }

    void readNamed(Members& members) {
        for (auto name = readString(); !name.empty(); name = readString()) {
            members.set(name, readValue());
        }
    }

    void charge(std::size_t size) {
        _expandedSize += size;
        if (_expandedSize > MAX_EXPANDED_SIZE) throw DecodeError("AMF3: a value is too large");
    }

    template <class T>
    void remember(std::vector<T>& table, const T& entry) const {
        if (!_replaying) table.push_back(entry);
    }

    template <class T>
    static T lookUp(const std::vector<T>& table, std::size_t index) {
        if (index >= table.size()) throw DecodeError("AMF3: a reference points at nothing");
        return table[index];
    }

    Reader lookUpReferable(std::size_t index) const {
        const Referable target = lookUp(_objects, index);
        if (!target.complete) throw DecodeError("AMF3: a value is cyclic");
        return target.start;
    }

    Reader _in;
    std::vector<std::string_view> _strings;
    std::vector<Referable> _objects;
    std::vector<Traits> _traits;
    std::size_t _expandedSize = 0;
    int _depth = 0;
    bool _replaying = false;
};

}  // namespace

std::string amf3_encode(const Value& value) {
    Encoder encoder;
    encoder.writeValue(value);
    return encoder.take();
}

Value amf3_decode(std::string_view bytes) {
    return Decoder(bytes).readAll();
}

}  // namespace nxq
