#pragma once

namespace Bake {

class Job;

/// terms/languages.yaml gathers every other file in terms/ into terms/table.json. Those make nothing by themselves.
void BakeTerms(Job& job);

}  // namespace Bake
