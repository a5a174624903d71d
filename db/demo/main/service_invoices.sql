-- @database VANTORIS

-- The service-invoice viewers (keys 45xxxx and the search's 4105xx/4106xx/4107xx):
-- the issued NFS-e 41601 (pre-note 410501) with its RPS, billing 410701, two fiscal billings
-- (the first with two billed service orders, exit controls and its ERM protocol), a receivable
-- of three instalments (the second paid by card); the issued NFS-e 41602 (pre-note 450502) with
-- one instalment; the received NFS-e 41701 (book 410601) with its RPS, expense 41801, three
-- duplicates and their payments; the NFS-e code lists.
INSERT INTO ADM_ESTATISTICA (cCSP, NOME_CCSP, SIT_REG) VALUES (450001, 'MANUTENÇÃO PREDIAL E DE EQUIPAMENTOS DO LABORATORIO', 'E');
INSERT INTO SIS_SRS_USUARIO (CUS, cRS, IDtRS, SPK, NOME, SIT_REG) VALUES (450001, 1001, 3, 856, 'MARIA APARECIDA DOS SANTOS FATURAMENTO', 'E');

-- The issued invoice 41601: the pre-note, its RPS, its billing and the billing's receivable.
UPDATE fiscal_arqlf_nfse SET IDF_EM = 0, RPS = 450101, cNopServ = 1401, cTNopNFSe = 1, cListServ = '14.01', indISS = 1, cRegTrib = 6,
 pISS = 5, vTotBC_ISS = 1250.00, vTotIss = 62.50, vTotIssRet = 0, vTotDeducao = 58.13, vTotDescCond = 0, vTotDescInCond = 25.00,
 vTotOutros_Serv = 0, vTotBC_IRRF = 1250.00, vTotIRRF = 18.75, pCSLL = 1, vTotCSLL = 12.50, vTotCSLLRet = 12.50, pPIS = 0.65,
 vTotPis = 8.13, vTotPisRet = 8.13, pCofins = 3, vTotCofins = 37.50, vTotCofinsRet = 37.50, vTotBC_PrevRet = 1250.00,
 vTotPrevRet = 137.50, dCompet = CURDATE() - INTERVAL 7 DAY, cVerifica = 'AB12-CD34', PKE = 6270, CF_EM = 450001,
 DT_EM = CURDATE() - INTERVAL 7 DAY, HR_EM = '09:15:00' WHERE PR_NFSe = 410501;
INSERT INTO fiscal_arqlf_nfse_proprio_rps (RPS, IDtRPS, cNopServ, QTD, SERIE, OUTRAS_INFORMACOES, Descricao_Servico, TsSimNao, cObra, cArte, NR_LOTE, SIT_REG) VALUES
 (450101, 1, 1401, 1, 'A1', 'RETER IMPOSTOS FEDERAIS CONFORME LEI 10.833/03',
  'MANUTENÇÃO CORRETIVA DE EQUIPAMENTOS DE INFORMATICA CONFORME ORDENS DE SERVIÇO 280011 E 280012 - REPARO DE PLACAS E TROCA DE COMPONENTES',
  'S', 'OB-77', 'ART-55', 45001, 'E'),
 (450102, 1, 1401, 1, 'A1', NULL, 'CALIBRAÇÃO DE INSTRUMENTOS DE MEDIÇÃO', 'N', NULL, NULL, 45002, 'E');
INSERT INTO fatlog_faturamento (nFat, IDtFAT, NR_RECEITA, CCSP, mDFat, vTotServ, vTotVda, vTotFAT, vTotFrete, vTotSeguro, vTotSegurado,
 vTotEntrega, vTotTransp, vTotOutros, vTotDesc, vTotReceita, vTotIST, vTotIPI, NR_NFFat, DT_NFFat, CUS, DT_EM, HR_EM, SPK, SIT_REG) VALUES
 (410701, 7, 410701, 519, 1, 1250.00, 0, 1250.00, 0, 0, 0, 0, 0, 0, 25.00, 1191.87, 0, 0, 41601, CURDATE() - INTERVAL 7 DAY, 450001,
  CURDATE() - INTERVAL 7 DAY, '09:00:00', 512, 'E');
UPDATE FIN_RECEITA SET IDtRS = 1, CRS = 2003, CMZ = 2003, vOrig = NULL, vDesc = NULL, vRECEITA = 1191.87, vPag = 397.29, vTroco = 0,
 cMO = 1, CFMO = 1, DT_VCTO = CURDATE() + INTERVAL 23 DAY, fOPFI = 450001, OPFI = 450001, TPAR = 3, pOpfi = 30, IDtParc = 1,
 DOCUMENTO = 'NFS-e 41601' WHERE NR_RECEITA = 410701;
INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, cMO, CFMO, vFATURA, fOPFI, OPFI, vPag, vTroco, SPK, SIT_REG) VALUES
 (450201, 410701, '1/3', '41601/1', CURDATE() + INTERVAL 23 DAY, 1, 1, 397.29, 450001, 450001, 397.29, 0, 515, 'E'),
 (450202, 410701, '2/3', '41601/2', CURDATE() + INTERVAL 53 DAY, 1, 1, 397.29, 450001, 430001, 400.00, 2.71, 515, 'E'),
 (450203, 410701, '3/3', '41601/3', CURDATE() + INTERVAL 83 DAY, 1, 1, 397.29, 450001, 450001, NULL, NULL, 515, 'E');
INSERT INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, tBand, CNPJ, tpIntegra, SIT_REG) VALUES (450301, '02', '01425787000104', '1', 'E');
INSERT INTO fin_opfi_receita_crpc (NR_FATURA, NR_RCCD, cAut, SIT_REG) VALUES (450202, 450301, 'AUT-450202-77', 'E');

-- Its two fiscal billings: the first billed two service orders and left under two exit controls.
INSERT INTO FATLOG_FATURAMENTO_RELFAT (nFat, NR_FAT, SIT_REG) VALUES (410701, 450401, 'E'), (410701, 450402, 'E'), (410701, 450403, 'X');
INSERT INTO fatlog_fatfiscal (NR_FAT, IDtFat, NR_FISCAL, NR_OCC, QTD_ITEM, vTotServ, vTotVda, vTotFAT, vTotReceita, vTotFrete, vTotDesc,
 vTotSeguro, vTotOutros, NR_NFE, DT_NFE, CCSP, CUS, DT_EM, HR_EM, SPK, SIT_REG) VALUES
 (450401, 7, 410101, 280001, 2, 850.00, 0, 850.00, 850.00, 0, 0, 0, 0, 41101, CURDATE() - INTERVAL 5 DAY, 519, 1, CURDATE() - INTERVAL 7 DAY,
  '08:30:00', 512, 'E'),
 (450402, 7, 410102, 280002, 1, 400.00, 0, 400.00, 341.87, 0, 25.00, 0, 0, 41102, CURDATE() - INTERVAL 1 MONTH, 18, 1,
  CURDATE() - INTERVAL 7 DAY, '08:40:00', 512, 'E'),
 (450403, 7, 410101, NULL, 1, 99.00, 0, 99.00, 99.00, 0, 0, 0, 0, NULL, NULL, 519, 1, CURDATE() - INTERVAL 7 DAY, '08:50:00', 512, 'X');
INSERT INTO FATLOG_ARQRELFAT (IDFat, CCSP, vVDA, vSERV, vFat, vRECEITA, CUS, DT_EM, HR_EM, SPK, SIT_REG) VALUES
 (450501, 519, 0, 425.00, 425.00, 425.00, 1, CURDATE() - INTERVAL 7 DAY, '08:30:00', 512, 'E'),
 (450502, 519, 0, 425.00, 425.00, 425.00, 1, CURDATE() - INTERVAL 7 DAY, '08:30:00', 512, 'E');
INSERT INTO FATLOG_ARQRELFAT_SERV (IDFat, NR_OS, vMAOBRA, SIT_REG) VALUES (450501, 280011, 425.00, 'E'), (450502, 280012, 425.00, 'E');
INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) VALUES (450401, 450501, 'E'), (450401, 450502, 'E');
INSERT INTO vizor_ctrls_protocolo (NR_ERM, DT_FIN, HR_FIN, SIT_REG) VALUES (450701, CURDATE() - INTERVAL 4 DAY, '17:10:00', 'E');
INSERT INTO vizor_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM, SPK, SIT_REG) VALUES (450601, 450001, 450701, 999, 'E'), (450602, 450001, 450701, 999, 'E');
INSERT INTO vizor_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG) VALUES (450601, 410101, 'E'), (450602, 410101, 'E');

-- The issued invoice 41602: one instalment, no fiscal billing.
INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFAT, IDF_EM, RPS, cNopServ, vTotIss, vTotDeducao, pISS, vTotBC_ISS, CF_EM, DT_EM, HR_EM, St_NFSe, SPK, SIT_REG) VALUES
 (450502, 450801, 0, 450102, 1401, 15.00, 0, 5, 300.00, 450001, CURDATE() - INTERVAL 2 DAY, '14:05:00', '1', 512, 'E');
INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES (450502, 41602, CURDATE() - INTERVAL 2 DAY, 'E');
INSERT INTO fatlog_faturamento (nFat, IDtFAT, NR_RECEITA, vTotServ, vTotFAT, vTotReceita, NR_NFFat, DT_NFFat, SPK, SIT_REG) VALUES
 (450801, 7, 450802, 300.00, 300.00, 300.00, 41602, CURDATE() - INTERVAL 2 DAY, 512, 'E');
INSERT INTO FIN_RECEITA (NR_RECEITA, nFAT, IDtRS, CRS, CMZ, vOrig, vRECEITA, DT_VCTO, cMO, CFMO, fOPFI, OPFI, TPAR, SIT_REG) VALUES
 (450802, 450801, 1, 2001, 2001, 300.00, 300.00, CURDATE() + INTERVAL 28 DAY, 2, 5.125, 1, 1, 1, 'E');
INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, cMO, CFMO, vFATURA, fOPFI, OPFI, vPag, vTroco, SPK, SIT_REG) VALUES
 (450211, 450802, '1', '41602/1', CURDATE() + INTERVAL 28 DAY, 2, 5.125, 300.00, 1, 1, NULL, NULL, 515, 'E');

-- The received invoice 41701: its RPS, expense-book entry, expense, duplicates and order.
UPDATE fiscal_arqlf_nfseter_terceiro SET nLDesp = 450901, DT_NFSe = CURDATE() - INTERVAL 8 DAY, IDF_EM = 1, RPS_terc = 'RPS-GAMA-9001',
 cNopServ = 1401, cTNopNFSe = 1, indISS = 1, cRegTrib = 6, vTotFat = 2500.00, vTotBC_ISS = 2500.00, pISS = 2, vTotIss = 50.00,
 vTotIssRet = 50.00, vTotDeducao = 116.25, vTotDescCond = 0, vTotDescInCond = 100.00, vTotBC_IRRF = 2500.00, vTotIRRF = 37.50,
 vTotCSLL = 25.00, vTotRetCSLL = 25.00, pCSLL = 1, vTotPis = 16.25, vTotRetPis = 16.25, pPIS = 0.65, vTotCofins = 75.00,
 vTotRetCofins = 75.00, pCofins = 3, vTotBC_RetPrev = 2500.00, vTotRetPrev = 275.00, vTotRet = 466.25, vTotNFSe = 1867.50,
 PKE = 6270, CF_EM = 450001, DT_EM = CURDATE() - INTERVAL 7 DAY, HR_EM = '10:20:30' WHERE NR_LCDF = 410601;
INSERT INTO fiscal_arqlf_nfseter_terceiro_rps (RPS_terc, IDtRPS, cNopServ, SERIE, Descricao_Servico, SIT_REG) VALUES
 ('RPS-GAMA-9001', 1, 1401, 'B7', 'MANUTENÇÃO PREVENTIVA DO SISTEMA DE AR CONDICIONADO DO LABORATORIO E TROCA DE FILTROS', 'E');
INSERT INTO fin_despesa_arqldesp (nLDesp, IDmDF, NR_DF, DT_DF, IDtDESPESA, vTotLDesp, SIT_REG) VALUES
 (450901, 99, 41701, CURDATE() - INTERVAL 8 DAY, 5, 1867.50, 'E');
INSERT INTO FIN_DESPESA (NR_DESPESA, CCSP, IDtRS, cRS, cMZ, vOrig, vDESPESA, vDesc, vPag, vTroco, DT_VCTO, fOpfi, Opfi, Tpar, pOpfi,
 IDtParc, cMO, CFMO, DOCUMENTO, nLDesp, SPK, SIT_REG) VALUES
 (41801, 450001, 4, 3001, 3001, NULL, 1867.50, NULL, 625.00, 5.00, CURDATE() + INTERVAL 22 DAY, 450001, 450001, 3, 30, 1, 1, 1,
  'NFS-e 41701 - MANUTENÇÃO DO AR CONDICIONADO', 450901, 530, 'E');
INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DUPLICATA, DT_VCTO, cMO, CFMO, vDUPLICATA, fOPFI, OPFI, vPAG, vTroco, SPK, SIT_REG) VALUES
 (451001, 41801, '1', '41701/1', CURDATE() + INTERVAL 22 DAY, 1, 1, 622.50, 450001, 450001, 622.50, 0, 530, 'E'),
 (451002, 41801, '2', '41701/2', CURDATE() + INTERVAL 52 DAY, 1, 1, 622.50, 450001, 430001, 627.50, 5.00, 530, 'E'),
 (451003, 41801, '3', '41701/3', CURDATE() + INTERVAL 82 DAY, 1, 1, 622.50, 450001, 450001, NULL, NULL, 530, 'E'),
 (451004, 41801, '3', '41701/3', CURDATE() + INTERVAL 82 DAY, 1, 1, 622.50, 450001, 450001, 99.00, NULL, 530, 'X');
INSERT INTO fin_opfi_despesa_ccredito_cadastro (NR_CCREDITODEB, tBand, CNPJ, tpIntegra, SIT_REG) VALUES (451101, '01', '01027058000191', '2', 'E');
INSERT INTO fin_opfi_despesa_ccredito (NR_duplicata, NR_CCREDITODEB, NR_FATCC, NR_ORPAG, SIT_REG) VALUES (451002, 451101, 4511, 4512, 'E');
INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (451201, 'OCF-GAMA-45/2026', 'E');
INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF, SIT_REG) VALUES (41801, 451201, 'E');
