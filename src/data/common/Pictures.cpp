/*
 * Tells how far shared pictures have come, one by one or as a group, and disposes of them. A
 * picture that is there is ready, failed or still pending, and a null pointer is none of these.
 */
#include "data/common/Pictures.h"

#include "data/common/CachedSprite.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

// A null picture is not ready, so one missing entry makes `AllAreReady` false, while an empty list
// makes it true.
bool IsReady(const std::shared_ptr<CachedSprite>& picture) {
    return picture && picture->Ready();
}

} // namespace

bool IsPending(const std::shared_ptr<CachedSprite>& picture) {
    return picture && !picture->Ready() && !picture->Failed();
}

bool IsSettled(const std::shared_ptr<CachedSprite>& picture) {
    return picture && !IsPending(picture);
}

bool AllAreReady(const Pictures& pictures) {
    return std::ranges::all_of(pictures, IsReady);
}

bool AllAreReady(std::initializer_list<std::shared_ptr<CachedSprite>> pictures) {
    return std::ranges::all_of(pictures, IsReady);
}

// Null and failed pictures pass, so this can hold while `AllAreReady` does not.
bool NoneIsPending(const Pictures& pictures) {
    return std::ranges::none_of(pictures, IsPending);
}

bool NoneIsPending(std::initializer_list<std::shared_ptr<CachedSprite>> pictures) {
    return std::ranges::none_of(pictures, IsPending);
}

void DisposePicture(const std::shared_ptr<CachedSprite>& picture) {
    if (picture) picture->Dispose();
}

void DisposePictures(const Pictures& pictures) {
    std::ranges::for_each(pictures, DisposePicture);
}

} // namespace Korvalen::Brisklane
