// A folder that is in no level.
