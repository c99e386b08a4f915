#pragma once

#include "backend/persistence/IPreferences.h"

#include <map>

namespace Korvalen::Enterprise {

class NativeObject;

/// A named store of the host platform, in which every value is text. Its whole content is loaded once and each write
/// goes straight through, so two instances of one name do not see each other's writes.
class Preferences : public IPreferences {
public:
    static constexpr const char* NativeClassName = "com.korvalen.enterprise.sharedpreferences.Preferences";

    explicit Preferences(std::string name);

    /// A flag as the store holds it: true or false, or the whole number 1 or 0 that the older store kept one as, which
    /// a released game's save moves in as it stands.
    static std::optional<bool> FlagOf(std::string_view text);

    bool CheckAndRemove(const std::string& key) override;
    bool HasKey(const std::string& key) override;
    void Clear() override;
    void Save() override {}

    bool GetBool(const std::string& key, bool defaultValue = false) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    int64_t GetLong(const std::string& key, int64_t defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    std::optional<std::string> GetStringOrNull(const std::string& key) override;

    using IPreferences::Set;
    void Set(const std::string& key, bool value) override;
    void Set(const std::string& key, int value) override;
    void Set(const std::string& key, int64_t value) override;
    void Set(const std::string& key, float value) override;
    void Set(const std::string& key, double value) override;
    void Set(const std::string& key, const std::string& value) override;

private:
    template <class Value>
    Value ReadStored(const std::string& key, Value fallback, std::optional<Value> (*parse)(std::string_view),
                     std::string_view expected);
    static NativeObject& Native();

    std::string _name;
    std::map<std::string, std::string> _storedValues;
    /// The text last refused under each key, read as each kind: a reader that asks in every frame tells its damage
    /// once, and a value written since is judged afresh.
    std::map<std::string, std::map<std::string, std::string, std::less<>>> _refused;
};

} // namespace Korvalen::Enterprise
