/*
 * Zeroed segments for boss 1's curl lasers, a separate row for each.
 */
#include "bosses/curl_lasers.h"

CurlLaserSegment gBoss1CurlLaserAPool[13] = {};
CurlLaserSegment gBoss1CurlLaserBPool[13] = {};
CurlLaserSegment gBoss1CurlLaserCPool[13] = {};
CurlLaserSegment gBoss1CurlLaserDPool[13] = {};
