/*
 * Reads TOML text into typed values and reports what does not fit by file and line. Parse makes a
 * node for the root table, and each table read from it gets its own node that shares the document.
 * Single values and list elements both pass through Node::Read, where a Reader chosen by type
 * accepts or refuses them. Refusals of every kind end in Throw, which builds the DataError.
 */
#include "engine/platform/data_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/base/assets.h"

namespace dustup {
namespace {

// Nodes refer to tables inside the root, so a document stays constant and in place once it is
// shared.
struct Document {
    std::string fileName;
    toml::table root;
};

[[noreturn]] void Throw(std::string_view fileName, const toml::source_region& where,
                        std::string_view reason) {
    throw DataError(fmt::format("{}:{}: {}", fileName, std::max(where.begin.line, 1u), reason));
}

/// How each type is read from a value, and what to call it when the value is something else.
template <class T>
struct Reader;

template <>
struct Reader<int> {
    static constexpr std::string_view kExpected = "a whole number";
    static std::optional<int> Read(const toml::node& value) {
        // The check comes first because toml++ would otherwise also convert 3.0 or true. A number
        // beyond the range of int gives nothing and is refused as well.
        return value.is_integer() ? value.value<int>() : std::nullopt;
    }
};

template <>
struct Reader<float> {
    static constexpr std::string_view kExpected = "a number";
    static std::optional<float> Read(const toml::node& value) {
        // Whole numbers pass too, so a table may say 3 where 3.0 is meant.
        const std::optional<double> number = value.is_number() ? value.value<double>() : std::nullopt;
        // TOML allows inf and nan, and a number such as 1e300 becomes infinite as a float. All of
        // these are refused.
        if (!number || !std::isfinite(static_cast<float>(*number))) return std::nullopt;
        return static_cast<float>(*number);
    }
};

template <>
struct Reader<bool> {
    static constexpr std::string_view kExpected = "true or false";
    static std::optional<bool> Read(const toml::node& value) { return value.value_exact<bool>(); }
};

template <>
struct Reader<std::string> {
    static constexpr std::string_view kExpected = "a text in quotes";
    static std::optional<std::string> Read(const toml::node& value) {
        return value.value_exact<std::string>();
    }
};

}  // namespace

// The table is a reference into the document, and holding the document beside it keeps it valid
// after the DataTable it came from is gone.
struct DataTable::Node {
    std::shared_ptr<const Document> document;
    const toml::table& table;

    const toml::node& Require(std::string_view key) const {
        if (const toml::node* value = table.get(key)) return *value;
        // A missing value has no line of its own, so the message points at the table that lacks
        // it.
        Reject(table, key, "is missing");
    }

    template <class T>
    T Read(const toml::node& value, std::string_view key) const {
        // A nested table needs the shared document, which a Reader does not get, so it is handled
        // here.
        if constexpr (std::is_same_v<T, DataTable>) {
            if (!value.is_table()) Reject(value, key, "must be a table");
            return DataTable(std::make_shared<const Node>(Node{document, *value.as_table()}));
        } else {
            std::optional<T> result = Reader<T>::Read(value);
            if (!result) Reject(value, key, fmt::format("must be {}", Reader<T>::kExpected));
            return std::move(*result);
        }
    }

    [[noreturn]] void Reject(const toml::node& where, std::string_view key, std::string_view reason) const {
        Throw(document->fileName, where.source(), fmt::format("'{}' {}", key, reason));
    }
};

DataTable DataTable::Load(std::string_view assetName) { return Parse(ReadAsset(assetName), assetName); }

DataTable DataTable::Parse(std::string_view text, std::string_view fileName) {
    try {
        const auto document =
            std::make_shared<const Document>(Document{std::string(fileName), toml::parse(text)});
        // The reference must go to the root inside the shared document, not to a local copy.
        return DataTable(std::make_shared<const Node>(Node{document, document->root}));
    } catch (const toml::parse_error& error) {
        Throw(fileName, error.source(), error.description());
    }
}

bool DataTable::Has(std::string_view key) const { return node->table.contains(key); }

std::vector<std::string> DataTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : node->table) keys.emplace_back(entry.first.str());
    // The table iterates in the order of its keys, so the order of the file is restored from
    // source positions. A file with b above a iterates as a, b and comes back as b, a.
    std::stable_sort(keys.begin(), keys.end(), [this](const std::string& a, const std::string& b) {
        return node->Require(a).source().begin < node->Require(b).source().begin;
    });
    return keys;
}

template <class T>
T DataTable::Get(std::string_view key) const {
    // The overload with a fallback also arrives here when the key exists, so a value of the wrong
    // type throws despite the fallback.
    return node->Read<T>(node->Require(key), key);
}

template <class T>
std::vector<T> DataTable::List(std::string_view key) const {
    const toml::array* array = node->Require(key).as_array();
    if (!array) Fail(key, "must be a list");
    std::vector<T> list;
    // TOML lists may mix types, so each element is checked. A bad one is reported at its own line
    // under the key of the list.
    for (const toml::node& element : *array) list.push_back(node->Read<T>(element, key));
    return list;
}

std::vector<DataTable> DataTable::Rows(std::string_view key) const { return List<DataTable>(key); }

void DataTable::Fail(std::string_view key, std::string_view reason) const {
    // An absent key is allowed here, and the message then points at the table.
    const toml::node* value = node->table.get(key);
    node->Reject(value ? *value : node->table, key, reason);
}

// The template bodies are visible only in this file, so each type that callers use must be
// instantiated here. A new type needs a Reader and its own lines below.
template int DataTable::Get(std::string_view) const;
template float DataTable::Get(std::string_view) const;
template bool DataTable::Get(std::string_view) const;
template std::string DataTable::Get(std::string_view) const;
template DataTable DataTable::Get(std::string_view) const;
template std::vector<int> DataTable::List(std::string_view) const;
template std::vector<float> DataTable::List(std::string_view) const;
template std::vector<bool> DataTable::List(std::string_view) const;
template std::vector<std::string> DataTable::List(std::string_view) const;
template std::vector<DataTable> DataTable::List(std::string_view) const;

}  // namespace dustup
