# Reads a recording and two more of the same run, one without the music bus and one without the voice bus, as lines
# of six samples (left and right of each), and prints one line of figures for docs/sound.md. The music is the
# difference between the whole mix and the one without it, the voice likewise, and the effects are what is left.
# Levels are in dB of full scale, as sox gives RMS; the first second, the change into the scene, is left out of them.
# With -v perSecond=1 it first prints each second's levels.
function db(meanSquare) { return meanSquare > 0 ? 10 * log(meanSquare / 1073741824) / log(10) : -120 }
function abs(x) { return x < 0 ? -x : x }
function median(values, count,    i, j, t) {
    for (i = 2; i <= count; i++) {
        t = values[i]
        for (j = i - 1; j >= 1 && values[j] > t; j--) values[j + 1] = values[j]
        values[j + 1] = t
    }
    return count ? values[int((count + 1) / 2)] : "-"
}

BEGIN { rate = 44100; window = rate / 10; over1 = 29204 }  # -1 dBFS
{
    for (c = 1; c <= 2; c++) {
        whole = $c
        music = whole - $(c + 2)
        voice = whole - $(c + 4)
        rest = whole - music - voice
        sw += whole * whole; sn += $(c + 2) * $(c + 2); sm += music * music; sv += voice * voice; se += rest * rest
        a = abs(whole)
        if (a > peak) peak = a
        if (a >= 32767) clipped++
        if (a > over1) loud++
    }
    if (NR % window == 0) {
        w = NR / window - 1
        W[w] = sw / (2 * window); N[w] = sn / (2 * window); M[w] = sm / (2 * window); V[w] = sv / (2 * window); E[w] = se / (2 * window)
        sw = sn = sm = sv = se = 0
    }
}
END {
    windows = int(NR / window)
    seconds = int(windows / 10)
    for (s = 1; s < seconds; s++) {
        total = 0
        for (k = 0; k < 10; k++) total += W[s * 10 + k]
        level[s] = db(total / 10)
        all += total / 10
        for (k = 0; k < 10; k++) { musicAll += M[s * 10 + k] / 10; restAll += N[s * 10 + k] / 10 }
    }
    quietest = 1; loudest = 1; jump = 0; jumpAt = "-"; silent = ""
    for (s = 1; s < seconds; s++) {
        if (level[s] < level[quietest]) quietest = s
        if (level[s] > level[loudest]) loudest = s
        if (level[s] < -45) silent = silent (silent == "" ? "" : ",") s
        if (s > 1 && abs(level[s] - level[s - 1]) > jump) { jump = abs(level[s] - level[s - 1]); jumpAt = s }
        secondsSorted[s] = level[s]
    }
    # Tenths of a second in which a voice speaks up (its lines are levelled to -16 LUFS, so their body is louder than
    # -30 dB): the voice over the music as it is heard then, ducked, and over the rest.
    spoken = 0
    for (w = 10; w < seconds * 10; w++) {
        if (db(V[w]) < -30) continue
        spoken++
        overMusic[spoken] = db(V[w]) - (M[w] > 0 ? db(M[w]) : -120)
        overRest[spoken] = db(V[w]) - db(E[w])
        if (overMusic[spoken] > 40) overMusic[spoken] = 40
        if (overRest[spoken] > 40) overRest[spoken] = 40
    }
    if (perSecond) {
        for (s = 0; s < seconds; s++) {
            wm = wv = we = 0
            for (k = 0; k < 10; k++) { wm += M[s * 10 + k] / 10; wv += V[s * 10 + k] / 10; we += E[s * 10 + k] / 10 }
            printf "%d\t%.1f\tmusic %.1f\tvoice %.1f\trest %.1f\n", s, level[s], db(wm), db(wv), db(we)
        }
    }
    n = seconds - 1
    peakDb = peak > 0 ? 20 * log(peak / 32768) / log(10) : -120
    rms = n > 0 ? db(all / n) : -120
    musicRms = n > 0 ? db(musicAll / n) : -120
    restRms = n > 0 ? db(restAll / n) : -120
    voiceOverMusic = spoken ? sprintf("%.1f", median(overMusic, spoken)) : "-"
    voiceOverRest = spoken ? sprintf("%.1f", median(overRest, spoken)) : "-"
    if (silent == "") silent = "-"
    printf "%.1f\t%.1f\t%.1f\t%.1f@%d\t%.1f@%d\t%.1f@%s\t%s\t%d\t%d\t%.1f\t%s\t%s\t%.1f\t%d\n", peakDb, rms, \
        median(secondsSorted, n), level[quietest], quietest, level[loudest], loudest, jump, jumpAt, silent, clipped, \
        loud, musicRms, voiceOverMusic, voiceOverRest, restRms, spoken
}
