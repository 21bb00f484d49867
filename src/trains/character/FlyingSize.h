#pragma once

/// Of a creature that lands on the engine, and of the spot that takes it.
enum class FlyingSize { Large, Small };
