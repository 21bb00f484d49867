#pragma once

namespace Cindergrove::Scripts::Interactions {

/// What a piece of rubbish is made of, and so which bin takes it.
enum class RecycleItemType { Metal, Paper, Bio };

}  // namespace Cindergrove::Scripts::Interactions

using Cindergrove::Scripts::Interactions::RecycleItemType;
