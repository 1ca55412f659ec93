#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dustup {

/// A data table that cannot be used. The message reads "file:line: reason".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A TOML file, or one table inside it. Whatever is malformed, missing or of the wrong type throws a
/// `DataError` that says where. Values are read as `int`, `float`, `bool`, `std::string` or `DataTable`.
class DataTable {
public:
    /// `assetName` is relative to the assets folder: "data/missions.toml".
    static DataTable Load(std::string_view assetName);
    static DataTable Parse(std::string_view text, std::string_view fileName);

    bool Has(std::string_view key) const;
    /// In the order of the file.
    std::vector<std::string> Keys() const;

    template <class T>
    T Get(std::string_view key) const;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }

    template <class T>
    std::vector<T> List(std::string_view key) const;

    /// The `[[key]]` tables, or an array of inline tables.
    std::vector<DataTable> Rows(std::string_view key) const;

    /// Rejects a value that is well formed but makes no sense, pointing at its line.
    [[noreturn]] void Fail(std::string_view key, std::string_view reason) const;

private:
    struct Node;
    explicit DataTable(std::shared_ptr<const Node> node) : node(std::move(node)) {}

    std::shared_ptr<const Node> node;
};

}  // namespace dustup
