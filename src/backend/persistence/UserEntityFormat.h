#pragma once

#include "backend/persistence/Adjuster.h"
#include "backend/persistence/UserEntity.h"
#include "foundation/json/OutsideForms.h"

#include <memory>

namespace Korvalen::Enterprise {

/// The backend's reply to a save of a `T`.
template <class T>
struct BackendUserEntity {
    std::shared_ptr<T> User; ///< The backend's own record, when it rejects ours.
    int ResponseCode = 0;
    std::optional<Enterprise::Adjustment> Adjustment;

    JSON_RECORD(BackendUserEntity) {
        keys.Add("u", &BackendUserEntity::User);
        keys.Add("responseCode", &BackendUserEntity::ResponseCode);
        keys.Add("aD", &BackendUserEntity::Adjustment);
    }
};

/// All that persistence and sync need to know of a game's record type, so that they need not be templates.
struct UserEntityFormat {
    using Record = std::shared_ptr<UserEntity>;
    using Reply = BackendUserEntity<UserEntity>;

    Record (*Create)();
    std::string (*Write)(const UserEntity& record);
    Record (*Read)(std::string_view json);
    Reply (*ReadReply)(std::string_view json);
    /// What makes a record from outside unfit to play, such as a negative balance; empty when nothing does.
    std::string (*Check)(const UserEntity& record);
    /// Sets back what makes a stored record unfit to play, and gives the keys of those fields.
    std::vector<std::string> (*Mend)(UserEntity& record);

    template <std::derived_from<UserEntity> T>
    static UserEntityFormat Of() {
        return {
            .Create = []() -> Record { return std::make_shared<T>(); },
            .Write = [](const UserEntity& record) { return Json::Serialize(static_cast<const T&>(record)); },
            .Read = [](std::string_view json) -> Record {
                return Json::ReadOutside<std::shared_ptr<T>>(json, "The player record");
            },
            .ReadReply =
                [](std::string_view json) {
                    const auto reply = Json::ReadOutside<BackendUserEntity<T>>(json, "The backend's reply to a save");
                    return Reply{reply.User, reply.ResponseCode, reply.Adjustment};
                },
            .Check = [](const UserEntity& record) -> std::string {
                if constexpr (requires(const T& typed) { typed.Problem(); })
                    return static_cast<const T&>(record).Problem();
                else
                    return {};
            },
            .Mend = [](UserEntity& record) -> std::vector<std::string> {
                if constexpr (requires(T& typed) { typed.ZeroNegatives(); })
                    return static_cast<T&>(record).ZeroNegatives();
                else
                    return {};
            },
        };
    }
};

} // namespace Korvalen::Enterprise
