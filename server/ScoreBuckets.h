#pragma once
// How many scores a row of the table score_buckets counts the players of
// (0-15, 16-31, ...), as text for constant SQL: a rank sums the players of
// the buckets above and of the higher scores in its own bucket. Wider
// buckets make that sum shorter and a report's update busier (every report
// with a score in the bucket changes its row). Another width needs a
// migration that counts the buckets again.
#define SCORE_BUCKET "16"
