#pragma once

#include "support/RecordSamples.h"
#include "support/RecordShapes.h"

#include <fmt/format.h>

#include <string>
#include <vector>

/// The damaged shapes of a list of records from outside, or of one record, for the tests that play what reads it where
/// the game uses it: every shape that `Tests::ShapesOf` makes of the text (each list emptied, none, cut, missing each
/// entry, holed, with a stranger; each number at its edges; each name unknown; each value none or left out), and what
/// the record's own sample adds, whose ids the game does not know: the list led by the sample, a well-formed entry
/// that only the game's knowledge can refuse, and each entry twice, which a list that counts or draws its entries
/// must take once.
namespace Korvalen::Brisklane::Config {

using ListShape = Tests::Shape;

namespace TableShapesDetail {

/// The sample of the record named `record`, whichever list of samples holds it.
inline const WireSample& SampleOf(const std::string& record) {
    for (const WireSample& sample : WireSamples)
        if (sample.Record == record) return sample;
    for (const WireSample& sample : OutsideRecordSamples())
        if (sample.Record == record) return sample;
    throw std::logic_error("no sample of " + record);
}

} // namespace TableShapesDetail

/// Every shape of the list `sound` of `Record`s, each written as an object: see above.
template <class Record>
std::vector<ListShape> ListShapes(const std::vector<std::string>& sound) {
    const auto list = [](const std::vector<std::string>& entries) {
        return Tests::Shapes::Compact(fmt::format("[{}]", fmt::join(entries, ",")));
    };
    std::vector<ListShape> shapes = Tests::ShapesOf(list(sound));
    const WireSample& sample = TableShapesDetail::SampleOf(Engine::ClassName(typeid(Record)));
    std::vector<std::string> stranger = sound;
    stranger.insert(stranger.begin(), sample.Text);
    shapes.push_back({"the document: led by an entry that the game does not know", list(stranger)});
    for (std::size_t index = 1; index < sound.size(); ++index) {
        std::vector<std::string> twice = sound;
        twice.push_back(sound[index]);
        shapes.push_back({fmt::format("the document: its entry {} twice", index), list(twice)});
    }
    return shapes;
}

/// Every shape of the record `sound`, a `Record` written as an object.
template <class Record>
std::vector<ListShape> RecordShapes(const std::string& sound) {
    return Tests::ShapesOf(sound);
}

} // namespace Korvalen::Brisklane::Config
