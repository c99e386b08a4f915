#pragma once

#include <cstdint>
#include <string>

namespace Korvalen::Enterprise {

/// A feature's own event of the currency group "gc", which the currency manager completes and posts.
class IGcTemplate {
public:
    virtual ~IGcTemplate() = default;

    virtual void SetCurrencyId(const std::string& currencyId) = 0;
    virtual void SetChangeAmount(int64_t amount) = 0;
    virtual void SetNewAmount(int64_t balance) = 0;
    virtual void Post() = 0;
};

} // namespace Korvalen::Enterprise
