#pragma once

#include "engine/io/Files.h"

#include <memory>

namespace Korvalen::Engine {
class Texture;
}

namespace Korvalen::Enterprise {

/// An announcement that the banner on the home screen can show.
class INotificationBanner {
public:
    virtual ~INotificationBanner() = default;

    /// False until its picture has been decoded: a picture that does not decode counts as not downloaded.
    virtual bool IsValid() const = 0;
    virtual std::string GetNotificationBannerType() const = 0;
    /// The bytes of an image file.
    virtual Engine::Bytes GetImageData() const = 0;
    /// The picture, decoded; null while it is not valid.
    virtual std::shared_ptr<Engine::Texture> GetPicture() const = 0;
    virtual void Init() = 0;
    virtual void SetShown() = 0;
    /// In seconds; below 1 there is no limit.
    virtual int GetDisplayDuration() const = 0;
    virtual void HandleClickAction() = 0;
    virtual bool IsShown() const = 0;
};

} // namespace Korvalen::Enterprise
