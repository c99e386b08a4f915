/*
 * Pairs each currency's text id with its enum value in compile-time constants, gathered into one
 * array that the look-ups scan. The ids come first, then the pairs built from them, then
 * `AllCurrencies`. A new currency needs all three: one left out of the array is unknown to the
 * look-ups even though its constant exists.
 */
#pragma once

#include "data/common/CurrencyType.h"

#include <array>
#include <string>
#include <string_view>

namespace Korvalen::Brisklane {

/// The game's currencies by id and by type, for the records that name them; `BrskCurrencyManager` offers them as its
/// own.
struct CurrencyTable {
    using CurrencyType = Brisklane::CurrencyType;

    // An id and the type that belongs to it. `Id` points to a string literal, so copies share it
    // and nobody frees it. Compare it through a `std::string_view`, because `==` between two
    // `const char*` compares addresses, not text.
    struct Currency {
        const char* Id;
        Brisklane::CurrencyType CurrencyType;
    };

    static constexpr const char* GoldBarCurrencyId = "bar-gold";
    static constexpr const char* VaultCurrencyId = "vault";
    static constexpr const char* DiamondCurrencyId = "diamond";
    static constexpr const char* DynamiteCurrencyId = "dynamite";
    static constexpr const char* MagnetCurrencyId = "magnet";
    static constexpr const char* HelmetCurrencyId = "helmet";
    static constexpr const char* PlaneCurrencyId = "plane";
    static constexpr const char* DoublerCurrencyId = "doubler";
    static constexpr const char* DiamondVaultCurrencyId = "diamond-vault"; ///< A reward only: it has no account.
    static constexpr const char* TokenCurrencyId = "token";
    static constexpr const char* FloorIsLavaTokenCurrencyId = "floor-is-lava-token";
    static constexpr const char* ExtractionCharacterPartType0Id = "extraction-character-part-0";
    static constexpr const char* ExtractionCharacterPartType1Id = "extraction-character-part-1";
    static constexpr const char* ObstacleArenaTicketCurrencyId = "obstacle-arena-ticket";
    /// Not currencies: what race points are reported as, and two kinds of price.
    static constexpr const char* MedalCurrencyId = "medal";
    // This id, like the medal's and the free price's, is in no entry of `AllCurrencies`:
    // `IsValidCurrency("video")` is false and `CurrencyById("video")` throws.
    static constexpr const char* VideoCurrencyId = "video";
    static constexpr const char* FreeCurrencyId = "free";

    /// Whether a timed event owns the currency (its tokens, floor is lava's, extraction's parts): such a currency is
    /// spent only with the event's leave (`LiveAct`).
    static constexpr bool IsEventCurrency(std::string_view id) {
        // With `id` a `string_view`, each `==` compares text: "token" gives true, "diamond" false.
        // The list is kept by hand, so a new event currency must be added here as well as to the
        // table.
        return id == TokenCurrencyId || id == FloorIsLavaTokenCurrencyId || id == ExtractionCharacterPartType0Id ||
               id == ExtractionCharacterPartType1Id;
    }

    static constexpr Currency GoldBarCurrency{GoldBarCurrencyId, CurrencyType::GoldBar};
    static constexpr Currency VaultCurrency{VaultCurrencyId, CurrencyType::Vault};
    static constexpr Currency DiamondCurrency{DiamondCurrencyId, CurrencyType::Diamond};
    static constexpr Currency DynamiteCurrency{DynamiteCurrencyId, CurrencyType::Dynamite};
    static constexpr Currency MagnetCurrency{MagnetCurrencyId, CurrencyType::Magnet};
    static constexpr Currency HelmetCurrency{HelmetCurrencyId, CurrencyType::Helmet};
    // The constant's name differs from its id "plane" and its type `Plane`; look-ups know only the
    // latter two.
    static constexpr Currency RocketCurrency{PlaneCurrencyId, CurrencyType::Plane};
    static constexpr Currency DoublerCurrency{DoublerCurrencyId, CurrencyType::Doubler};
    // It stands in the table although it has no account, so a valid id does not prove that there
    // is a balance behind it.
    static constexpr Currency DiamondVaultCurrency{DiamondVaultCurrencyId, CurrencyType::DiamondVault};
    static constexpr Currency TokenCurrency{TokenCurrencyId, CurrencyType::Token};
    static constexpr Currency FloorIsLavaTokenCurrency{FloorIsLavaTokenCurrencyId, CurrencyType::FloorIsLavaToken};
    static constexpr Currency ExtractionCharacterPartType0Currency{ExtractionCharacterPartType0Id,
                                                                   CurrencyType::ExtractionCharacterPartType0};
    static constexpr Currency ExtractionCharacterPartType1Currency{ExtractionCharacterPartType1Id,
                                                                   CurrencyType::ExtractionCharacterPartType1};
    static constexpr Currency ObstacleArenaTicketCurrency{ObstacleArenaTicketCurrencyId,
                                                          CurrencyType::ObstacleArenaTicket};
    // The array's size is deduced from the list. The order is not that of the enum (`Vault` is
    // second here and fourth there), so an entry must be found by its type, never by using the
    // enum's value as an index.
    static constexpr std::array AllCurrencies{GoldBarCurrency,
                                              VaultCurrency,
                                              DiamondCurrency,
                                              DynamiteCurrency,
                                              MagnetCurrency,
                                              HelmetCurrency,
                                              RocketCurrency,
                                              DoublerCurrency,
                                              DiamondVaultCurrency,
                                              TokenCurrency,
                                              FloorIsLavaTokenCurrency,
                                              ExtractionCharacterPartType0Currency,
                                              ExtractionCharacterPartType1Currency,
                                              ObstacleArenaTicketCurrency};

    // The match is exact, case included. Ask this first where an unknown id is to be expected,
    // since `CurrencyById` throws for one.
    static bool IsValidCurrency(std::string_view currencyId);
    /// These throw for what is not in `AllCurrencies`.
    static const Currency& CurrencyById(std::string_view currencyId);
    // `CurrencyType::None` throws as well. The reference is to a static entry, so it may be kept.
    static const Currency& CurrencyByType(CurrencyType type);
    // Copies the id into a string of its own: `Plane` gives "plane". It throws wherever
    // `CurrencyByType` does.
    static std::string GetCurrencyId(CurrencyType type) { return CurrencyByType(type).Id; }
};

} // namespace Korvalen::Brisklane
