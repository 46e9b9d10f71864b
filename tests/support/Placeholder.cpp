// Replaced by the fixtures.
